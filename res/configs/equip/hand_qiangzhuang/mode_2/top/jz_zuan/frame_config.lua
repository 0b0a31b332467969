local root = {
	plistName = "xianxi/jz_zuan_xianxi_top_2.plist",
	frames = {
		{
			frameName = "jz_zuan_xianxi_top_2_01.png",
			posX = 34.00,
			posY = -51.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_top_2_02.png",
			posX = 34.00,
			posY = -51.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_top_2_03.png",
			posX = 34.00,
			posY = -51.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_top_2_04.png",
			posX = 34.00,
			posY = -51.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_top_2_05.png",
			posX = 27.12,
			posY = -38.94,
			scale = 0.90,
			rotation = 10.00
		},
		{
			frameName = "jz_zuan_xianxi_top_2_06.png",
			posX = 20.24,
			posY = -26.88,
			scale = 0.92,
			rotation = 10.00
		},
		{
			frameName = "jz_zuan_xianxi_top_2_07.png",
			posX = 13.36,
			posY = -14.82,
			scale = 0.93,
			rotation = 10.00
		},
		{
			frameName = "jz_zuan_xianxi_top_2_08.png",
			posX = 34.00,
			posY = -51.00,
			scale = 0.88,
			rotation = 0.00
		}
	}
}
return root