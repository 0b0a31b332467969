local root = {
	plistName = "xianxi/jz_jin_xianxi_top_2.plist",
	frames = {
		{
			frameName = "jz_jin_xianxi_top_2_01.png",
			posX = 34.00,
			posY = -49.00,
			scale = 1.10,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_top_2_02.png",
			posX = 34.00,
			posY = -49.00,
			scale = 1.10,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_top_2_03.png",
			posX = 34.00,
			posY = -49.00,
			scale = 1.10,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_top_2_04.png",
			posX = 34.00,
			posY = -49.00,
			scale = 1.10,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_top_2_05.png",
			posX = 25.66,
			posY = -34.34,
			scale = 1.10,
			rotation = 10.00
		},
		{
			frameName = "jz_jin_xianxi_top_2_06.png",
			posX = 17.32,
			posY = -19.68,
			scale = 1.10,
			rotation = 10.00
		},
		{
			frameName = "jz_jin_xianxi_top_2_07.png",
			posX = 8.98,
			posY = -5.02,
			scale = 1.10,
			rotation = 10.00
		},
		{
			frameName = "jz_jin_xianxi_top_2_08.png",
			posX = 34.00,
			posY = -49.00,
			scale = 1.10,
			rotation = 0.00
		}
	}
}
return root