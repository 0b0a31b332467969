local root = {
	plistName = "xianxi/jz_jin_xianxi_top_2.plist",
	frames = {
		{
			frameName = "jz_jin_xianxi_top_2_01.png",
			posX = 37.00,
			posY = -54.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_top_2_02.png",
			posX = 37.00,
			posY = -54.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_top_2_03.png",
			posX = 37.00,
			posY = -54.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_top_2_04.png",
			posX = 37.00,
			posY = -54.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_top_2_05.png",
			posX = 30.18,
			posY = -42.00,
			scale = 0.90,
			rotation = 10.00
		},
		{
			frameName = "jz_jin_xianxi_top_2_06.png",
			posX = 23.36,
			posY = -30.00,
			scale = 0.92,
			rotation = 10.00
		},
		{
			frameName = "jz_jin_xianxi_top_2_07.png",
			posX = 16.54,
			posY = -18.00,
			scale = 0.93,
			rotation = 10.00
		},
		{
			frameName = "jz_jin_xianxi_top_2_08.png",
			posX = 37.00,
			posY = -54.00,
			scale = 0.88,
			rotation = 0.00
		}
	}
}
return root