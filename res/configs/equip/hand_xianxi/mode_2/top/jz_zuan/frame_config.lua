local root = {
	plistName = "xianxi/jz_zuan_xianxi_top_2.plist",
	frames = {
		{
			frameName = "jz_zuan_xianxi_top_2_01.png",
			posX = 31.00,
			posY = -46.00,
			scale = 1.10,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_top_2_02.png",
			posX = 31.00,
			posY = -46.00,
			scale = 1.10,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_top_2_03.png",
			posX = 31.00,
			posY = -46.00,
			scale = 1.10,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_top_2_04.png",
			posX = 31.00,
			posY = -46.00,
			scale = 1.10,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_top_2_05.png",
			posX = 22.60,
			posY = -31.28,
			scale = 1.10,
			rotation = 10.00
		},
		{
			frameName = "jz_zuan_xianxi_top_2_06.png",
			posX = 14.20,
			posY = -16.56,
			scale = 1.10,
			rotation = 10.00
		},
		{
			frameName = "jz_zuan_xianxi_top_2_07.png",
			posX = 5.80,
			posY = -1.84,
			scale = 1.10,
			rotation = 10.00
		},
		{
			frameName = "jz_zuan_xianxi_top_2_08.png",
			posX = 31.00,
			posY = -46.00,
			scale = 1.10,
			rotation = 0.00
		}
	}
}
return root