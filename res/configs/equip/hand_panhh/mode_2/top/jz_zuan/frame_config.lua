local root = {
	plistName = "xianxi/jz_zuan_xianxi_top_2.plist",
	frames = {
		{
			frameName = "jz_zuan_xianxi_top_2_01.png",
			posX = 24.00,
			posY = -43.00,
			scale = 1.10,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_top_2_02.png",
			posX = 24.00,
			posY = -43.00,
			scale = 1.10,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_top_2_03.png",
			posX = 24.00,
			posY = -43.00,
			scale = 1.10,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_top_2_04.png",
			posX = 24.00,
			posY = -43.00,
			scale = 1.10,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_top_2_05.png",
			posX = 16.08,
			posY = -29.12,
			scale = 1.10,
			rotation = 2.12
		},
		{
			frameName = "jz_zuan_xianxi_top_2_06.png",
			posX = 8.16,
			posY = -15.24,
			scale = 1.10,
			rotation = 4.24
		},
		{
			frameName = "jz_zuan_xianxi_top_2_07.png",
			posX = 0.24,
			posY = -1.36,
			scale = 1.10,
			rotation = 6.36
		},
		{
			frameName = "jz_zuan_xianxi_top_2_08.png",
			posX = 24.00,
			posY = -43.00,
			scale = 1.10,
			rotation = 0.00
		}
	}
}
return root