local root = {
	plistName = "xianxi/jz_zuan_xianxi_right_1.plist",
	frames = {
		{
			frameName = "jz_zuan_xianxi_right_1_01.png",
			posX = -19.00,
			posY = -26.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_right_1_02.png",
			posX = -19.00,
			posY = -26.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_right_1_03.png",
			posX = -19.00,
			posY = -26.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_right_1_04.png",
			posX = -19.00,
			posY = -26.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_right_1_05.png",
			posX = -19.00,
			posY = -26.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_right_1_06.png",
			posX = 96.82,
			posY = 11.27,
			scale = 0.96,
			rotation = 10.00
		}
	}
}
return root