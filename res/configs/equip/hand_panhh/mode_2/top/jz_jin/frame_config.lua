local root = {
	plistName = "xianxi/jz_jin_xianxi_top_2.plist",
	frames = {
		{
			frameName = "jz_jin_xianxi_top_2_01.png",
			posX = 27.00,
			posY = -46.00,
			scale = 1.10,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_top_2_02.png",
			posX = 27.00,
			posY = -46.00,
			scale = 1.10,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_top_2_03.png",
			posX = 27.00,
			posY = -46.00,
			scale = 1.10,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_top_2_04.png",
			posX = 27.00,
			posY = -46.00,
			scale = 1.10,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_top_2_05.png",
			posX = 19.14,
			posY = -32.18,
			scale = 1.10,
			rotation = 2.12
		},
		{
			frameName = "jz_jin_xianxi_top_2_06.png",
			posX = 11.28,
			posY = -18.36,
			scale = 1.10,
			rotation = 4.24
		},
		{
			frameName = "jz_jin_xianxi_top_2_07.png",
			posX = 3.42,
			posY = -4.54,
			scale = 1.10,
			rotation = 6.36
		},
		{
			frameName = "jz_jin_xianxi_top_2_08.png",
			posX = 27.00,
			posY = -46.00,
			scale = 1.10,
			rotation = 0.00
		}
	}
}
return root